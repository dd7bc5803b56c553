"""Convert Keras .h5 networks into TensorFlow.js layers models, several in one run.

    python utils/convert_keras_models.py <network.h5> <folder> [<network.h5> <folder> ...]

Each pair is what `tensorflowjs_converter --input_format=keras
--output_format=tfjs_layers_model --quantize_float16='*' <network.h5> <folder>`
does; one process loads the converter once for all of them, which saves
seconds per network. The weights are stored at half precision, to which
training rounded them already (utils/text_classifier.py, half_precision), so
that the browser runs the very networks that training evaluated.
"""
import os
import sys

os.environ.setdefault("TF_CPP_MIN_LOG_LEVEL", "2")
os.environ.setdefault("TF_USE_LEGACY_KERAS", "1")


def main(arguments):
    if not arguments or len(arguments) % 2:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    pairs = list(zip(arguments[0::2], arguments[1::2]))
    for network, _ in pairs:
        if not os.path.isfile(network):
            sys.exit("%s: no such network file" % network)
    from tensorflowjs.converters.converter import convert

    for network, folder in pairs:
        convert(["--input_format=keras", "--output_format=tfjs_layers_model", "--quantize_float16=*", network, folder])
        print("converted %s into %s" % (network, folder), flush=True)
    # The build shows lines that begin with "> " (utils/log_utils.py).
    print("> %d network(s) converted for the browser" % len(pairs), flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
