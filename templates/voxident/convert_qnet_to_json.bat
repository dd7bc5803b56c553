@if EXIST ..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\bin\JavaScript\nodejs
@if EXIST ..\..\..\bin\JavaScript\nodejs\node.exe SET NodePath=..\..\..\bin\JavaScript\nodejs
@if EXIST \bin\JavaScript\nodejs\node.exe SET NodePath=\bin\JavaScript\nodejs
@if NOT EXIST %NodePath%\node.exe goto exit

%NodePath%\node convert_qnet_to_json.js

:exit
