// The hand pose app in headless Chromium (the tests: templates/tests/support/pose-app.js).
'use strict';

const path = require('path');
const { definePoseAppTests } = require('../../tests/support/pose-app');

definePoseAppTests({
  template: path.resolve(__dirname, '..'),
  subject: 'hand',
  worker: 'utils/handpose.js',
  detectorLibrary: 'lib/human.esm.js',
  overlay: 'red',
});
