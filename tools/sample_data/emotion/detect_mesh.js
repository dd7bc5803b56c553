#!/usr/bin/env node
// Prints, as JSON, the face mesh that the emotion template's detector finds in
// each picture: {"<picture>": {"box": [x1, y1, x2, y2], "mesh": [[x, y], ...]} or null}.
// Usage: NODE_PATH=<repo>/node_modules node detect_mesh.js TEMPLATE_DIR PICTURE...
//   TEMPLATE_DIR is a staged templates/moodaris (its utils/ and lib/ are used).
'use strict';

const path = require('path');

async function main([template, ...pictures]) {
  if (!template || pictures.length === 0) throw new Error('usage: node detect_mesh.js TEMPLATE_DIR PICTURE...');
  const root = path.resolve(template);
  const { loadFaceMeshDetector } = require(path.join(root, 'utils', 'data'));
  const { detectSettled } = require(path.join(root, 'utils', 'mesh-features'));
  const { loadImage } = require(path.join(root, 'utils', 'images'));
  const detector = await loadFaceMeshDetector({
    detectorPath: path.join(root, 'lib', 'face-detector', 'facemesh-detection-short.json'),
    landmarkPath: path.join(root, 'lib', 'facemesh', 'facemesh.json'),
  });
  const found = {};
  for (const picture of pictures) {
    const image = await loadImage(picture, true);
    // Detected as the app detects, so that the mesh is the one the app sees.
    const [[face]] = await detectSettled(detector, image);
    image.dispose();
    found[picture] = face ? {
      box: [...face.boundingBox.topLeft, ...face.boundingBox.bottomRight],
      mesh: face.scaledMesh.map(([x, y]) => [x, y]),
    } : null;
  }
  process.stdout.write(JSON.stringify(found));
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
