@if NOT EXIST \bin\Python\Python36\python.exe goto exit
@if NOT EXIST \bin\JavaScript\nodejs\node.exe goto exit

@SET TF_CPP_MIN_LOG_LEVEL=2

@SET "step=node generate_dataset.js true"
\bin\JavaScript\nodejs\node generate_dataset.js true
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=python train_qnet.py"
\bin\Python\Python36\python train_qnet.py
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=node utils\offline-revision.js"
\bin\JavaScript\nodejs\node utils\offline-revision.js
@if %ERRORLEVEL% NEQ 0 goto failed

@echo:
@echo:
@echo:
@echo Building of the neural network application completed...
@goto exit

:failed
@SET "code=%ERRORLEVEL%"
@echo:
@echo Build step "%step%" failed with exit code %code%.
@exit /b %code%

:exit
