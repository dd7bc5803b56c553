@if EXIST ..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\bin\JavaScript\nodejs
@if EXIST ..\..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\..\bin\JavaScript\nodejs
@if EXIST \bin\JavaScript\nodejs\node.exe SET NodePath=\bin\JavaScript\nodejs
@if NOT EXIST %NodePath%\node.exe goto exit
@SET "PATH=%NodePath%;%PATH%"
@if "%NODE_PATH%"=="" SET "NODE_PATH=%NodePath%\node_modules"

%NodePath%\node utils\build_web_app.mjs serve 3000

:exit
