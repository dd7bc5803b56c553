// The face box as the face template keeps it: the detector's corners rounded
// to whole pixels. One file serves the dataset generator (Node, through
// require), which cuts the training crops with it, and the app's worker
// (through a plain import that sets `faceBox` on the global object), so that
// the app classifies the crops the model learnt from.
(function defineFaceBox(root, factory) {
  if (typeof module === 'object' && module.exports) module.exports = factory();
  else root.faceBox = factory();
}(typeof self !== 'undefined' ? self : globalThis, () => {
  'use strict';

  // { topLeft: [x1, y1], bottomRight: [x2, y2] } to { left, top, width, height }.
  function roundFaceBox(face) {
    const [x1, y1] = face.topLeft;
    const [x2, y2] = face.bottomRight;
    return {
      left: Math.round(x1),
      top: Math.round(y1),
      width: Math.round(x2 - x1),
      height: Math.round(y2 - y1),
    };
  }

  return { roundFaceBox };
}));
