"""Split the headline table data/data.csv into the training and test tables and the class list.

Run from the project folder: python generate_dataset.py
Input lines are "<set>,<class>,<headline>"; the set "train" trains, any other
set tests. Writes data/train_data.csv, data/test_data.csv and data/class_names.json.
"""
import csv
import json
import os
import shutil
import sys

sys.dont_write_bytecode = True

import config  # noqa: E402
from utils.log_utils import say  # noqa: E402
from utils.text_utils import write_text_table  # noqa: E402

DATA_FOLDER = "data"
SOURCE_TABLE = os.path.join(DATA_FOLDER, "data.csv")
TRAIN_TABLE = os.path.join(DATA_FOLDER, "train_data.csv")
TEST_TABLE = os.path.join(DATA_FOLDER, "test_data.csv")
CLASS_NAMES = os.path.join(DATA_FOLDER, "class_names.json")
SAMPLE_FILE = "sample.txt"


def read_headlines(path):
    """(set, class, text) of every line; a line without exactly three fields or with an unusable class is refused."""
    rows = []
    with open(path, encoding="utf-8", newline="") as table:
        reader = csv.reader(table)
        for row in reader:
            if not row or row == [""]:
                continue
            if len(row) != 3:
                raise ValueError("%s:%d: expected set, class and headline, found %d fields"
                                 % (path, reader.line_num, len(row)))
            label = row[1]
            if label.strip() in ("", ".", "..") or "/" in label or "\\" in label:
                raise ValueError("%s:%d: class %r cannot name a folder" % (path, reader.line_num, label))
            rows.append(tuple(row))
    return rows


def class_folder(set_name, label):
    # Every set but "train" is the test set, so its folders go where the test
    # folder is cleaned up after the run.
    return os.path.join(config.train_path if set_name == "train" else config.test_path, label)


def split(headlines):
    """([class, text] rows of the training set, those of the test set), in input order.

    A set and class folder made by this run receives the first headline of that
    set and class as sample.txt; a folder that exists already is left as it is.
    """
    train, test = [], []
    for set_name, label, text in headlines:
        (train if set_name == "train" else test).append([label, text])
        folder = class_folder(set_name, label)
        if not os.path.isdir(folder):
            os.makedirs(folder)
            with open(os.path.join(folder, SAMPLE_FILE), "w", encoding="utf-8") as sample:
                sample.write(text)
    return train, test


def main():
    if not os.path.isfile(SOURCE_TABLE):
        sys.exit("%s: no such file; the headline table is needed to build the classifier" % SOURCE_TABLE)
    try:
        headlines = read_headlines(SOURCE_TABLE)
    except (ValueError, UnicodeDecodeError) as error:
        sys.exit(str(error))
    train, test = split(headlines)
    if not train:
        sys.exit("%s: no headline of the set \"train\"" % SOURCE_TABLE)

    class_names = sorted(entry.name for entry in os.scandir(config.train_path) if entry.is_dir())
    temporary = CLASS_NAMES + ".tmp"
    with open(temporary, "w", encoding="utf-8") as file:
        json.dump({"class_names": class_names}, file, indent=4, ensure_ascii=False)
    os.replace(temporary, CLASS_NAMES)

    for folder in (config.train_path, config.test_path):
        try:
            shutil.rmtree(folder)
        except OSError:
            print("Not found")

    write_text_table(TRAIN_TABLE, train)
    print("Save %s" % TRAIN_TABLE)
    write_text_table(TEST_TABLE, test)
    print("Save %s" % TEST_TABLE)
    say("Dataset created: %d training and %d test headlines in %d classes" % (len(train), len(test), len(class_names)))


if __name__ == "__main__":
    main()
