// Picks the sample pictures of a pose template out of rendered candidates:
// those in which the template's own detector finds a hand or a body, in the
// picture and in its mirror image, the first COUNT of each class in order.
// Usage (from the repository root, after the build has staged the template):
//   node tools/sample_data/keep_detected.js hand|body CANDIDATES TEMPLATE COUNT [FOLDER]
// Copies CANDIDATES/<class>/<file> to TEMPLATE/FOLDER/<class>/<class>_NN.jpg
// (FOLDER images/train by default; replacing what that class folder held) and
// prints the candidates it skipped.
'use strict';

const fs = require('fs');
const path = require('path');

const LOADERS = { hand: 'loadHandDetector', body: 'loadBodyDetector' };
const MODEL_TYPES = { hand: 'handpose', body: 'posenet' };

async function main([kind, candidates, template, count, folder = path.join('images', 'train')]) {
  if (!LOADERS[kind] || !candidates || !template || !(Number(count) > 0)) {
    throw new Error('usage: node keep_detected.js hand|body CANDIDATES TEMPLATE COUNT [FOLDER]');
  }
  if (path.isAbsolute(folder) || folder.split(/[\\/]/).includes('..')) {
    throw new Error(`${folder}: not a folder inside the template`);
  }
  const candidatesFolder = path.resolve(candidates);
  process.chdir(path.resolve(template));
  const utils = (name) => require(path.resolve('utils', name));
  const tf = require('@tensorflow/tfjs');
  const { classFolders, classFiles, loadImage } = utils('images.js');
  const { featureFunction } = utils('pose-features.js');
  const detector = await utils('data.js')[LOADERS[kind]]();
  const features = featureFunction(MODEL_TYPES[kind]);
  for (const label of classFolders(candidatesFolder)) {
    const kept = [];
    for (const file of classFiles(candidatesFolder, label)) {
      if (kept.length === Number(count)) break;
      const source = path.join(candidatesFolder, label, file);
      const picture = await loadImage(source);
      const mirror = tf.reverse(picture, 1);
      const found = features(await detector.detect(picture)) && features(await detector.detect(mirror));
      picture.dispose();
      mirror.dispose();
      if (found) kept.push(source);
      else console.log(`skipped ${label}/${file}`);
    }
    if (kept.length < Number(count)) throw new Error(`${label}: only ${kept.length} usable candidates`);
    const target = path.join(folder, label);
    fs.rmSync(target, { recursive: true, force: true });
    fs.mkdirSync(target, { recursive: true });
    kept.forEach((source, index) => {
      fs.copyFileSync(source, path.join(target, `${label}_${String(index + 1).padStart(2, '0')}.jpg`));
    });
    console.log(`${label}: kept ${kept.length}, the last one ${path.basename(kept[kept.length - 1])}`);
  }
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
