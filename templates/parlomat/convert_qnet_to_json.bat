@rem Writes the JSON form of every topic engine alone.
@call utils\run_node.bat convert_qnet_to_json.js
