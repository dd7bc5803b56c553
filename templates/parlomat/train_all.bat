@if EXIST ..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\bin\JavaScript\nodejs
@if EXIST ..\..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\..\bin\JavaScript\nodejs
@if EXIST \bin\JavaScript\nodejs\node.exe SET NodePath=\bin\JavaScript\nodejs
@if EXIST ..\..\bin\Python\Python36\python.exe SET PythonPath=..\..\bin\Python\Python36
@if EXIST ..\..\..\bin\Python36\python.exe SET PythonPath=..\..\..\bin\Python36
@if EXIST \bin\Python\Python36\python.exe SET PythonPath=\bin\Python\Python36
@if NOT EXIST %PythonPath%\python.exe goto exit
@if NOT EXIST %NodePath%\node.exe goto exit
@if "%NODE_PATH%"=="" SET "NODE_PATH=%NodePath%\node_modules"

@SET TF_USE_LEGACY_KERAS=1
@SET TF_CPP_MIN_LOG_LEVEL=2

@SET "step=python train_keras_chatbot.py"
%PythonPath%\python train_keras_chatbot.py
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=python train_qnet_chatbot.py"
%PythonPath%\python train_qnet_chatbot.py
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=node convert_qnet_to_json.js"
%NodePath%\node convert_qnet_to_json.js
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=python train_keras_with_qnet_classification.py"
%PythonPath%\python train_keras_with_qnet_classification.py
@if %ERRORLEVEL% NEQ 0 goto failed
@rem Every topic folder: its encoder and decoder, then the classifier's network.
@SET "networks="
@for /D %%i in (model\chatbot\*) do @call :topic %%i
@SET "step=python utils\convert_keras_models.py"
%PythonPath%\python utils\convert_keras_models.py %networks% model\classification\keras_model.h5 model\classification
@if %ERRORLEVEL% NEQ 0 goto failed
@SET "step=node utils\build_web_app.mjs build"
%NodePath%\node utils\build_web_app.mjs build
@if %ERRORLEVEL% NEQ 0 goto failed

@echo:
@echo:
@echo:
@echo Building of the neural network application completed...
@goto exit

:topic
@SET "networks=%networks% %1\encode_keras_model.h5 %1\encoder %1\decoder_keras_model.h5 %1\decoder"
@goto :eof

:failed
@SET "code=%ERRORLEVEL%"
@echo:
@echo Build step "%step%" failed with exit code %code%.
@exit /b %code%

:exit
