// The training side's sound features for the audio apps' agreement tests:
// the Python feature code run on WAV files, and the same files' samples for
// the app's feature code under Node (the browser decodes sound itself).
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('fs');
const path = require('path');
const { REPOSITORY, TEMPLATES } = require('./shared-list');

const PYTHON = process.env.VELM_PYTHON || path.join(REPOSITORY, '.venv', 'bin', 'python');

// What the training side makes of each file, by kind: "spectrogram" (the
// speech picture, rows of 32 mel bands), "profile" (the speaker's voice profile) or
// "hearing" ({ heard, start }: whether anything is heard in the clip, and
// where its loudest second starts).
function pythonFeatures(kind, files) {
  const script = `
import json, sys
sys.path.insert(0, ${JSON.stringify(path.join(TEMPLATES, 'common', 'python'))})
from utils.spectrogram_utils import read_wav, spectrogram_image, voice_profile
from utils.sound_evaluation import heard, loudest_second_start
kinds = {
    "spectrogram": lambda samples: spectrogram_image(samples)[:, :, 0].tolist(),
    "profile": lambda samples: voice_profile(samples).tolist(),
    "hearing": lambda samples: {"heard": bool(heard(samples)), "start": loudest_second_start(samples)},
}
print(json.dumps([kinds[sys.argv[1]](read_wav(path)) for path in sys.argv[2:]]))
`;
  const run = spawnSync(PYTHON, ['-c', script, kind, ...files], {
    encoding: 'utf8', maxBuffer: 64 * 1024 * 1024, env: { ...process.env, TF_CPP_MIN_LOG_LEVEL: '3', TF_USE_LEGACY_KERAS: '1' },
  });
  if (run.status !== 0) throw new Error(`${PYTHON} failed: ${run.stderr}`);
  return JSON.parse(run.stdout.trim().split('\n').pop());
}

// Samples of a 16-bit mono PCM WAV file as the browser decodes them (value / 32768).
function readWav16(file) {
  const bytes = fs.readFileSync(file);
  let offset = 12;
  let format = null;
  while (offset + 8 <= bytes.length) {
    const id = bytes.toString('latin1', offset, offset + 4);
    const size = bytes.readUInt32LE(offset + 4);
    if (id === 'fmt ') format = { channels: bytes.readUInt16LE(offset + 10), bits: bytes.readUInt16LE(offset + 22) };
    if (id === 'data') {
      if (!format || format.channels !== 1 || format.bits !== 16) throw new Error(`${file}: not 16-bit mono PCM`);
      const samples = new Float32Array(size / 2);
      for (let i = 0; i < samples.length; i += 1) samples[i] = bytes.readInt16LE(offset + 8 + 2 * i) / 32768;
      return samples;
    }
    offset += 8 + size + (size % 2);
  }
  throw new Error(`${file}: no data chunk`);
}

// The largest difference between two equally long lists of numbers.
function largestDifference(a, b) {
  if (a.length !== b.length) throw new Error(`${a.length} values against ${b.length}`);
  return a.reduce((largest, value, i) => Math.max(largest, Math.abs(value - b[i])), 0);
}

module.exports = { PYTHON, pythonFeatures, readWav16, largestDifference };
