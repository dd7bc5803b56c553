// The emotion features of a detected face: the mesh points of the included
// annotation groups, normalised to the face's box and averaged with their
// mirror points, so that a face and its mirror image give the same features.
// One file for the dataset
// generator (Node, require) and the app's detector worker (browser, loaded as
// a script that sets `meshFeatures`), so that training and the app can never
// compute different features.
(function expose(root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.meshFeatures = factory();
}(typeof globalThis !== 'undefined' ? globalThis : this, () => {
  'use strict';

  const MESH_POINTS = 468;

  // The mesh is left-right symmetric by its numbering: the points of the
  // face's middle line mirror onto themselves, and of the others, in
  // ascending order, the k-th of the first half (the face's right side) onto
  // the k-th of the second half. The tests check this against the left and
  // right annotation groups and against detected faces.
  const MIDLINE_POINTS = [0, 1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 94, 151, 152, 164, 168,
    175, 195, 197, 199, 200];

  function pointMirrors() {
    const midline = new Set(MIDLINE_POINTS);
    const sides = [];
    for (let index = 0; index < MESH_POINTS; index += 1) if (!midline.has(index)) sides.push(index);
    const half = sides.length / 2;
    const mirrors = Array.from({ length: MESH_POINTS }, (_, index) => index);
    for (let k = 0; k < half; k += 1) {
      mirrors[sides[k]] = sides[half + k];
      mirrors[sides[half + k]] = sides[k];
    }
    return mirrors;
  }

  // The mirror point of each mesh point, by index.
  const MIRRORS = pointMirrors();

  // The indices of the mesh points that make the features, ascending. Point 0
  // sits in the upper outer lip group but is never taken.
  function includedPoints(annotations) {
    const groups = annotations && annotations.MESH_ANNOTATIONS;
    const names = annotations && annotations.INCLUDE_ANNOTATION_LIST;
    if (!groups || !Array.isArray(names)) {
      throw new Error('annotations: MESH_ANNOTATIONS and INCLUDE_ANNOTATION_LIST are required');
    }
    const chosen = new Set();
    for (const name of names) {
      const group = groups[name];
      if (!Array.isArray(group)) throw new Error(`annotations: the included group ${name} does not exist`);
      for (const index of group) {
        if (!Number.isInteger(index) || index < 0 || index >= MESH_POINTS) {
          throw new Error(`annotations: group ${name} names ${index}, not a mesh point`);
        }
        if (index !== 0) chosen.add(index);
      }
    }
    return [...chosen].sort((a, b) => a - b);
  }

  // x and y of every included point relative to the face box, in the order
  // of `points`, each the mean of the point's own and of where its mirror
  // point puts it when the face is mirrored in its box (x measured from the
  // box's other side). The sums are written so that a face mirrored exactly
  // (x negated) gives bit for bit the same features: a picture and its
  // mirror image, or a mirroring camera, get one class. Null for a box
  // without area, which cannot normalise a point.
  function faceFeatures(face, points) {
    const [x1, y1] = face.boundingBox.topLeft;
    const [x2, y2] = face.boundingBox.bottomRight;
    const width = x2 - x1;
    const height = y2 - y1;
    if (!(width > 0 && height > 0)) return null;
    const features = [];
    for (const index of points) {
      const [x, y] = face.scaledMesh[index];
      const [mirrorX, mirrorY] = face.scaledMesh[MIRRORS[index]];
      features.push(((x - x1) + (x2 - mirrorX)) / (2 * width), ((y - y1) + (mirrorY - y1)) / (2 * height));
    }
    return features;
  }

  // The detector's face ({box, keypoints}) in the form that the stored
  // predictions and the features read: boundingBox corners and scaledMesh.
  function toFaceResult(face) {
    const { box, keypoints } = face;
    return {
      boundingBox: { topLeft: [box.xMin, box.yMin], bottomRight: [box.xMax, box.yMax] },
      scaledMesh: keypoints.map(({ x, y, z }) => [x, y, z]),
    };
  }

  // The detector takes the region of each face from the mesh of its previous
  // call, so a result depends on the calls before it. A picture's results
  // are therefore taken from a fresh start, after SETTLING_CALLS calls that
  // let the region settle on the face: the same sequence in the dataset
  // generator and the app. One call does most of the settling (on training
  // pictures the second call's features lie 0.02 to 0.09 from the sixth's,
  // the first call's 0.06 to 0.11, a happy and a sad face 0.4 to 0.5 apart),
  // and each call costs the app's answer time. Returns `recordedCalls`
  // results, each the faces found (in the form of toFaceResult).
  const SETTLING_CALLS = 1;

  async function detectSettled(detector, image, recordedCalls = 1) {
    const options = { flipHorizontal: false, staticImageMode: false };
    detector.reset();
    for (let call = 0; call < SETTLING_CALLS; call += 1) await detector.estimateFaces(image, options);
    const results = [];
    for (let call = 0; call < recordedCalls; call += 1) {
      results.push((await detector.estimateFaces(image, options)).map(toFaceResult));
    }
    return results;
  }

  return {
    MIRRORS, includedPoints, faceFeatures, toFaceResult, detectSettled,
  };
}));
