@rem Trains the answer networks of every topic alone.
@call utils\run_python.bat train_keras_chatbot.py %*
