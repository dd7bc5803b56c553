// The body pose app in headless Chromium (the tests: templates/tests/support/pose-app.js).
'use strict';

const path = require('path');
const { definePoseAppTests } = require('../../tests/support/pose-app');

definePoseAppTests({
  template: path.resolve(__dirname, '..'),
  subject: 'body',
  worker: 'utils/posenet.js',
  detectorLibrary: 'lib/pose-detection.min.js',
  overlay: 'blue',
});
