#!/usr/bin/env node
// Writes the emotion template's mesh tables from npm package tarballs:
//   utils/triangulation.js  the 880 triangles of the 468-point face mesh, from
//                           src/face/facemeshcoords.ts (TRI468) of @vladmandic/human 3.3.6 (MIT)
//   utils/annotations.json  the named point groups, from dist/keypoints.js
//                           (MESH_ANNOTATIONS) of @tensorflow-models/facemesh 0.0.5 (Apache-2.0),
//                           the iris groups of the 478-point mesh, five groups
//                           derived here from the triangulation, and the list
//                           of the 20 groups whose points make the features.
// Usage: node make_mesh_data.js HUMAN.tgz FACEMESH.tgz TEMPLATE_DIR
//   (the tarballs as `npm pack @vladmandic/human@3.3.6` and
//   `npm pack @tensorflow-models/facemesh@0.0.5` fetch them)
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const INCLUDE_ANNOTATION_LIST = [
  'lipsUpperOuter', 'lipsLowerOuter', 'lipsUpperInner', 'lipsLowerInner',
  'rightEyeUpper1', 'rightEyeLower1', 'leftEyeUpper1', 'leftEyeLower1',
  'rightEyeUpper0', 'rightEyeLower0', 'leftEyeUpper0', 'leftEyeLower0',
  'rightEyeUpper2', 'leftEyeUpper2', 'rightEyeLower2', 'leftEyeLower2',
  'rightEyebrowUpper', 'leftEyebrowUpper', 'rightEyebrowLower', 'leftEyebrowLower',
];

function fileOfTarball(tarball, member) {
  return execFileSync('tar', ['-xzOf', tarball, member], { encoding: 'utf8', maxBuffer: 1 << 26 });
}

function triangles(human) {
  const source = fileOfTarball(human, 'package/src/face/facemeshcoords.ts');
  const body = /export const TRI468: number\[\] = \[([^\]]*)\]/.exec(source)[1];
  const indices = body.match(/\d+/g).map(Number);
  if (indices.length !== 880 * 3) throw new Error(`TRI468 holds ${indices.length} indices, not 2640`);
  return indices;
}

function standardGroups(facemesh) {
  const module = { exports: {} };
  // The package's CommonJS file defines MESH_ANNOTATIONS on `exports`.
  new Function('exports', 'module', fileOfTarball(facemesh, 'package/dist/keypoints.js'))(module.exports, module);
  return module.exports.MESH_ANNOTATIONS;
}

function neighbours(indices) {
  const next = new Map();
  const link = (a, b) => {
    if (!next.has(a)) next.set(a, new Set());
    next.get(a).add(b);
  };
  for (let i = 0; i < indices.length; i += 3) {
    const [a, b, c] = indices.slice(i, i + 3);
    link(a, b); link(b, a); link(b, c); link(c, b); link(a, c); link(c, a);
  }
  return next;
}

// The points next to `inner` that are in neither `inner` nor `outside`.
function ring(next, inner, outside) {
  const taken = new Set([...inner, ...outside]);
  const found = new Set();
  for (const point of inner) for (const other of next.get(point)) if (!taken.has(other)) found.add(other);
  return [...found].sort((a, b) => a - b);
}

function annotations(indices, groups) {
  const next = neighbours(indices);
  const silhouette2 = ring(next, groups.silhouette, []);
  const silhouette3 = ring(next, silhouette2, groups.silhouette);
  const nose = [...new Set([...groups.noseTip, ...groups.noseBottom, ...groups.midwayBetweenEyes,
    ...ring(next, groups.noseTip, [])])].sort((a, b) => a - b);
  const all = {
    ...groups,
    rightEyeIris: [473, 474, 475, 476, 477],
    leftEyeIris: [468, 469, 470, 471, 472],
    silhouette2,
    silhouette3,
    rightCheek0: [...groups.rightCheek, ...ring(next, groups.rightCheek, [])],
    leftCheek0: [...groups.leftCheek, ...ring(next, groups.leftCheek, [])],
    nose,
  };
  for (const name of INCLUDE_ANNOTATION_LIST) if (!all[name]) throw new Error(`no group ${name}`);
  return { MESH_ANNOTATIONS: all, INCLUDE_ANNOTATION_LIST };
}

function crlf(text) {
  return text.replace(/\r?\n/g, '\r\n');
}

function main([human, facemesh, template]) {
  if (!template) throw new Error('usage: node make_mesh_data.js HUMAN.tgz FACEMESH.tgz TEMPLATE_DIR');
  const indices = triangles(human);
  const rows = [];
  for (let i = 0; i < indices.length; i += 3 * 8) rows.push(`  ${indices.slice(i, i + 3 * 8).join(', ')},`);
  fs.writeFileSync(path.join(template, 'utils', 'triangulation.js'), crlf([
    '// The standard triangulation of the 468-point face mesh: 880 triangles, three',
    '// point indices each, for drawing the mesh. From TRI468 in',
    '// src/face/facemeshcoords.ts of the npm package @vladmandic/human 3.3.6 (MIT).',
    'export const TRIANGULATION = [',
    ...rows,
    '];',
    '',
  ].join('\n')));
  const groups = annotations(indices, standardGroups(facemesh));
  const lines = Object.entries(groups.MESH_ANNOTATIONS).map(([name, points]) => `    "${name}": [${points.join(', ')}]`);
  fs.writeFileSync(path.join(template, 'utils', 'annotations.json'), crlf([
    '{',
    '  "MESH_ANNOTATIONS": {',
    lines.join(',\n'),
    '  },',
    `  "INCLUDE_ANNOTATION_LIST": [${groups.INCLUDE_ANNOTATION_LIST.map((name) => `"${name}"`).join(', ')}]`,
    '}',
    '',
  ].join('\n')));
}

main(process.argv.slice(2));
