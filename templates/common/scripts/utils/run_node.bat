@rem Runs one Node.js script of the project with the runtime found at the
@rem installation's places: call utils\run_node.bat <script.js> [arguments...]
@if EXIST ..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\bin\JavaScript\nodejs
@if EXIST ..\..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\..\bin\JavaScript\nodejs
@if EXIST \bin\JavaScript\nodejs\node.exe SET NodePath=\bin\JavaScript\nodejs
@if NOT EXIST %NodePath%\node.exe goto exit
@if "%NODE_PATH%"=="" SET "NODE_PATH=%NodePath%\node_modules"

%NodePath%\node %*

:exit
