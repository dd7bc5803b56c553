@if EXIST ..\..\bin\Python\Python36\python.exe SET PythonPath=..\..\bin\Python\Python36
@if EXIST ..\..\..\bin\Python36\python.exe SET PythonPath=..\..\..\bin\Python36
@if EXIST \bin\Python\Python36\python.exe SET PythonPath=\bin\Python\Python36
@if NOT EXIST %PythonPath%\python.exe goto exit

%PythonPath%\python train_qnet.py

:exit
