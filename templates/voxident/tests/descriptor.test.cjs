// The project descriptor of the speaker template.
'use strict';

const path = require('path');
const { testAudioDescriptor } = require('../../tests/support/react-descriptor');

testAudioDescriptor(path.resolve(__dirname, '..'), 'TSpkContainer');
