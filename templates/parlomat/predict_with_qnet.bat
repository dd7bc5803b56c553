@rem Answers a question (the first argument) from the trained models.
@call utils\run_python.bat predict_with_qnet.py %*
