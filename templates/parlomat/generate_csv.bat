@rem Writes the engine tables of the topics alone.
@call utils\run_python.bat generate_csv.py %*
