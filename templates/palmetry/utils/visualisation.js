// Drawing of a hand result: the class, the hand's box, its landmarks and fingers.
import { drawLabel } from './pose-page.js';
import './pose-features.js';

const { FINGERS } = globalThis.poseFeatures;

export function drawHandResult(context, hands, result) {
  drawLabel(context, result.objectClass, 100);
  const { boundingBox: { topLeft: [x1, y1], bottomRight: [x2, y2] }, landmarks } = hands[0];
  context.strokeStyle = 'green';
  context.lineWidth = 2;
  context.strokeRect(x1, y1, x2 - x1, y2 - y1);
  context.fillStyle = 'red';
  for (const [x, y] of landmarks) {
    context.beginPath();
    context.arc(x, y, 3, 0, 2 * Math.PI);
    context.fill();
  }
  context.strokeStyle = 'red';
  for (const finger of Object.values(FINGERS)) {
    context.beginPath();
    context.moveTo(landmarks[0][0], landmarks[0][1]);
    for (const index of finger) context.lineTo(landmarks[index][0], landmarks[index][1]);
    context.stroke();
  }
}
