"""The split headline tables and class list that generate_dataset.py writes, as the training scripts read them."""
import os

from utils.log_utils import warn
from utils.model_files import read_json
from utils.text_utils import read_text_table

TRAIN_TABLE = os.path.join("data", "train_data.csv")
TEST_TABLE = os.path.join("data", "test_data.csv")
CLASS_NAMES = os.path.join("data", "class_names.json")


def read_split():
    """(class names, training rows, test rows); test rows of classes that do not train are left out with a warning."""
    class_names = read_json(CLASS_NAMES)["class_names"]
    train_rows = read_text_table(TRAIN_TABLE)
    test_rows = read_text_table(TEST_TABLE) if os.path.exists(TEST_TABLE) else []
    unknown = sorted({label for label, _ in test_rows} - set(class_names))
    if unknown:
        warn("%s: no training headlines of the class(es) %s; their test headlines are left out"
             % (TEST_TABLE, ", ".join(unknown)))
        test_rows = [row for row in test_rows if row[0] in class_names]
    return class_names, train_rows, test_rows
