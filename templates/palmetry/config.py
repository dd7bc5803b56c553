import os
import sys

sys.path.append(os.getcwd() + '/')
from utils.dataset_utils import get_classes_num

train_images_path = "images/train"
model_path = "model"

qnet_epochs = 300
# Equal intervals of 0 to 1 that each feature starts with. Five-fold
# cross-validation by picture on the sample hands (augmented as the build
# does) named 0.92 right with three, 0.96 with five (0.93 with four, 0.93
# with six, 0.96 with eight).
qnet_intervals = 5

classes_num = get_classes_num(path=train_images_path)
