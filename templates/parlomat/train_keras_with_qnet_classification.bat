@rem Trains the question classifier and its engine alone.
@call utils\run_python.bat train_keras_with_qnet_classification.py %*
