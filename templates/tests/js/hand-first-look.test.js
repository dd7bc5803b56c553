// The hand detector's first look (pose-features.js handDetector) against the
// library's own detect() it stands in for: on real pictures, with the real
// networks, in every shape of picture detectHands gives it, the same hands,
// scores and landmarks to the bit, and no tensor left behind.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test } = require('node:test');
const { pathToFileURL, fileURLToPath } = require('url');
const sharp = require('sharp');
const { HAND_DETECTOR_SETTINGS, handDetector, handsFromDetection } = require('../../common/pose/pose-features');

const TEMPLATES = path.resolve(__dirname, '..', '..');
const NODE_MODULES = path.resolve(TEMPLATES, '..', 'node_modules');
const MODELS = path.join(NODE_MODULES, '@vladmandic', 'human', 'models');
const WASM = path.join(NODE_MODULES, '@tensorflow', 'tfjs-backend-wasm', 'dist');
const HANDS = path.join(TEMPLATES, 'palmetry', 'images', 'train');
// A hand held up, one pointing, and a face the box network takes for a hand
// that the landmark network then scores below the library's threshold or not.
const PICTURES = [path.join(HANDS, 'open', 'open_01.jpg'), path.join(HANDS, 'point', 'point_05.jpg'),
  path.join(TEMPLATES, 'visagor', 'images', 'train', 'astronaut', 'astronaut_15.jpg')];

async function loadLibrary() {
  const networkFetch = globalThis.fetch;
  // Node's fetch refuses file:// addresses; the library fetches its networks by address.
  globalThis.fetch = async (input, init) => {
    const address = typeof input === 'string' ? input : input.url;
    if (!address.startsWith('file:')) return networkFetch(input, init);
    return new Response(fs.readFileSync(fileURLToPath(address)), { status: 200 });
  };
  const { Human } = require(path.join(NODE_MODULES, '@vladmandic', 'human', 'dist', 'human.node-wasm.js'));
  const human = new Human({
    ...HAND_DETECTOR_SETTINGS,
    backend: 'wasm',
    wasmPath: `${WASM}${path.sep}`,
    modelBasePath: `${pathToFileURL(MODELS).href}/`,
  });
  await human.load();
  return human;
}

async function pictureTensor(tf, file, [height, width]) {
  const { data, info } = await sharp(file).removeAlpha().resize(width, height, { fit: 'fill' }).raw()
    .toBuffer({ resolveWithObject: true });
  return tf.tensor3d(new Int32Array(data), [info.height, info.width, 3], 'int32');
}

// What the library's detect() finds, as detectHands keeps it, and its scores.
const kept = (result) => ({ hands: handsFromDetection(result), scores: result.hand.map((hand) => hand.score) });

test('the first look finds what the library finds, to the bit, in each shape of picture it is given', async () => {
  const human = await loadLibrary();
  const { tf } = human;
  const detector = handDetector(human);
  const tensors = tf.memory().numTensors;
  let hands = 0;
  // The frame of the app and the generator; a size that is no multiple of
  // 8, which the library scales before its box network; a tall one.
  for (const size of [[360, 480], [250, 333], [480, 360]]) {
    for (const file of PICTURES) {
      const frame = await pictureTensor(tf, file, size);
      const [height, width] = size;
      const corner = [Math.round(height / 3), Math.round(width / 3), 0];
      const pictures = [frame, tf.pad(frame, [[72, 72], [96, 96], [0, 0]]), tf.reverse(frame, 1),
        tf.slice(frame, corner, [height - corner[0], width - corner[1], 3])];
      for (const picture of pictures) {
        const name = `${path.basename(file)} ${size} as ${picture.shape}`;
        const library = kept(await human.detect(picture));
        const ours = kept(await detector.detect(picture));
        assert.deepEqual(ours.hands, library.hands, name);
        // A box the landmark network does not take stays, without landmarks, as in the library.
        assert.deepEqual(ours.scores, library.scores, name);
        hands += ours.hands.length;
      }
      tf.dispose(pictures);
    }
  }
  // Hands were found (the comparison is not one of empty lists).
  assert.ok(hands >= 12, `${hands} hands`);
  assert.equal(tf.memory().numTensors, tensors);
});
