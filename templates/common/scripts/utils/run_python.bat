@rem Runs one Python script of the project with the runtime found at the
@rem installation's places: call utils\run_python.bat <script.py> [arguments...]
@if EXIST ..\..\bin\Python\Python36\python.exe SET PythonPath=..\..\bin\Python\Python36
@if EXIST ..\..\..\bin\Python36\python.exe SET PythonPath=..\..\..\bin\Python36
@if EXIST \bin\Python\Python36\python.exe SET PythonPath=\bin\Python\Python36
@if NOT EXIST %PythonPath%\python.exe goto exit

@SET TF_USE_LEGACY_KERAS=1
@SET TF_CPP_MIN_LOG_LEVEL=2
%PythonPath%\python %*

:exit
