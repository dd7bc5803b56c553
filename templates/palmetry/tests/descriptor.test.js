// The hand pose template's project descriptor pwa.pwa (the tests: templates/tests/support/pose-descriptor.js).
'use strict';

const path = require('path');
const { definePoseDescriptorTests } = require('../../tests/support/pose-descriptor');

definePoseDescriptorTests({
  template: path.resolve(__dirname, '..'),
  module: 'palmetry',
  classTag: 'THndContainer',
  worker: 'handpose.js',
  detector: 'hand-detector.js',
  publicExtra: ['warmup.jpg'],
  weights: ['lib/models/handtrack.json', 'lib/models/handtrack.bin', 'lib/models/handlandmark-lite.json',
    'lib/models/handlandmark-lite.bin'],
});
