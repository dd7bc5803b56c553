"""The training side's classification of headlines, for the agreement test: the text network from its .h5
file and the engine from its .nnw file, the headline tokenised as the app does it.

Run from the template folder: python tests/predict_headline.py "<headline>"...; prints one JSON line per headline:
what the app names (a class, "no known words", or null when no output is positive) and the class percentages.
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.getcwd())

import tf_keras  # noqa: E402

from pyqnet import pyqnet  # noqa: E402
from utils.model_files import read_json  # noqa: E402
from utils.text_classifier import classify_text, text_verdict  # noqa: E402
from utils.text_utils import HEADLINE_REMOVED, percentages  # noqa: E402

info = read_json("model/model_info.json")
handle = pyqnet.qnet()
pyqnet.load(handle, "model/qnet_model.nnw")
network = tf_keras.models.load_model("model/keras_model.h5", compile=False)
dictionary = read_json("model/dictionary.json")
for headline in sys.argv[1:]:
    outputs = classify_text(network, lambda inputs: pyqnet.compute(handle, inputs), dictionary, headline,
                            info["sequence_length"], HEADLINE_REMOVED)
    print(json.dumps({"verdict": text_verdict(outputs, info["classes"]),
                      "percentages": None if outputs is None else percentages(outputs)}))
