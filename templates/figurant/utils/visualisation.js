// Drawing of a body result: the class, the box of the keypoints, the
// keypoints and the lines between adjacent ones.
import { drawLabel } from './pose-page.js';

export function drawBodyResult(context, { prediction, boundingBox, adjacentKeyPoints }, result) {
  drawLabel(context, result.objectClass, 200);
  const {
    minX, minY, maxX, maxY,
  } = boundingBox;
  context.strokeStyle = 'blue';
  context.fillStyle = 'blue';
  context.lineWidth = 2;
  context.strokeRect(minX, minY, maxX - minX, maxY - minY);
  for (const { score, position: { x, y } } of prediction.keypoints) {
    if (!(score >= 0)) continue;
    context.beginPath();
    context.arc(x, y, 3, 0, 2 * Math.PI);
    context.fill();
  }
  context.lineWidth = 1;
  for (const [a, b] of adjacentKeyPoints) {
    context.beginPath();
    context.moveTo(a.position.x, a.position.y);
    context.lineTo(b.position.x, b.position.y);
    context.stroke();
  }
}
