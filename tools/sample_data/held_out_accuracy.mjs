// How well a pose template's trained model names pictures it was not trained
// on: each picture goes through the template's own detector, features and
// engine, as the app takes them.
// Usage (from the repository root, after the build has staged the template):
//   node tools/sample_data/held_out_accuracy.mjs hand|body PICTURES TEMPLATE
// PICTURES/<class>/<file>, the classes named as in the template's
// model/model_info.json. Prints, per class and in all, how many of the
// pictures with a detection the model named right, and how many had none.
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const LOADERS = { hand: 'loadHandDetector', body: 'loadBodyDetector' };
const MODEL_TYPES = { hand: 'handpose', body: 'posenet' };

// The app's ES modules, whatever module type Node gives a .js file here.
const importScript = (file) => import(`data:text/javascript,${encodeURIComponent(fs.readFileSync(file, 'utf8'))}`);

async function main([kind, pictures, template]) {
  if (!LOADERS[kind] || !pictures || !template) {
    throw new Error('usage: node held_out_accuracy.mjs hand|body PICTURES TEMPLATE');
  }
  const picturesFolder = path.resolve(pictures);
  process.chdir(path.resolve(template));
  const require = createRequire(path.resolve('utils', 'images.js'));
  const { classFolders, classFiles, loadImage } = require('./images.js');
  const { featureFunction } = require('./pose-features.js');
  const { evaluateEngine } = await importScript(path.join('utils', 'engine.js'));
  const { interpretRoundedIndex } = await importScript(path.join('utils', 'result-interpretation.js'));
  const { qnet } = await importScript(path.join('model', 'qnet_model.js'));
  const classNames = Object.keys(JSON.parse(fs.readFileSync(path.join('model', 'model_info.json'), 'utf8')).classes);
  const detector = await require('./data.js')[LOADERS[kind]]();
  const features = featureFunction(MODEL_TYPES[kind]);

  let right = 0;
  let detected = 0;
  for (const label of classFolders(picturesFolder)) {
    if (!classNames.includes(label)) throw new Error(`${label}: not a class of the model (${classNames.join(', ')})`);
    let classRight = 0;
    let undetected = 0;
    const files = classFiles(picturesFolder, label);
    for (const file of files) {
      const picture = await loadImage(path.join(picturesFolder, label, file));
      const values = features(await detector.detect(picture));
      picture.dispose();
      if (!values) {
        undetected += 1;
      } else if (interpretRoundedIndex(evaluateEngine(qnet, values), classNames).objectClass === label) {
        classRight += 1;
      } else {
        console.log(`${label}/${file}: named wrongly`);
      }
    }
    console.log(`${label}: ${classRight} of ${files.length - undetected} named right, ${undetected} without a ${kind}`);
    right += classRight;
    detected += files.length - undetected;
  }
  console.log(`held-out accuracy: ${right} of ${detected} pictures with a ${kind} = ${(right / detected).toFixed(3)}`);
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
