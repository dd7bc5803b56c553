@if EXIST ..\..\bin\Python\Python36\python.exe SET PythonPath=..\..\bin\Python\Python36
@if EXIST ..\..\..\bin\Python36\python.exe SET PythonPath=..\..\..\bin\Python36
@if EXIST \bin\Python\Python36\python.exe SET PythonPath=\bin\Python\Python36
@if NOT EXIST %PythonPath%\python.exe goto exit

@SET TF_USE_LEGACY_KERAS=1
%PythonPath%\python train_keras_with_qnet.py

:exit
