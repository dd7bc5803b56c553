// Finds the hand in every training picture and its mirror image, and writes
// the feature table, the detections and the class map for the training step.
// Usage: node generate_dataset.js <detect>
//   <detect>  "false" rebuilds the table from the stored handpose_predictions.json
'use strict';

require('./utils/pose-dataset').run('hand');
