// The body pose template's project descriptor pwa.pwa (the tests: templates/tests/support/pose-descriptor.js).
'use strict';

const path = require('path');
const { definePoseDescriptorTests } = require('../../tests/support/pose-descriptor');

definePoseDescriptorTests({
  template: path.resolve(__dirname, '..'),
  module: 'figurant',
  classTag: 'THumContainer',
  worker: 'posenet.js',
  detector: 'body-detector.js',
  publicExtra: [],
  weights: ['lib/models/movenet-lightning.json', 'lib/models/movenet-lightning.bin'],
});
