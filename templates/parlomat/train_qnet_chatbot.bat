@rem Trains the engine of every topic alone.
@call utils\run_python.bat train_qnet_chatbot.py %*
