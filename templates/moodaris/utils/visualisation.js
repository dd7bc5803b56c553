// Drawing of a result over the picture or the camera frame: the face mesh as
// triangles and the class label.
import { NO_RESULT } from './result-interpretation.js';
import { TRIANGULATION } from './triangulation.js';

const LABEL_BOX = { width: 250, height: 30 };
const MESH_COLOUR = '#32EEDB';

export function clearCanvas(canvas) {
  canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
}

function labelText(result) {
  return result ? `${result.objectClass} : ${result.score} / 100` : NO_RESULT;
}

// mesh: [x, y, z] per point in picture pixels; scale: canvas pixels per
// picture pixel along x and y.
function drawMesh(context, mesh, scale) {
  context.strokeStyle = MESH_COLOUR;
  context.lineWidth = 0.5;
  for (let i = 0; i < TRIANGULATION.length; i += 3) {
    const triangle = new Path2D();
    for (let corner = 0; corner < 3; corner += 1) {
      const [x, y] = mesh[TRIANGULATION[i + corner]];
      if (corner === 0) triangle.moveTo(x * scale.x, y * scale.y);
      else triangle.lineTo(x * scale.x, y * scale.y);
    }
    triangle.closePath();
    context.stroke(triangle);
  }
}

export function drawResult(canvas, result, face, scale) {
  const context = canvas.getContext('2d');
  drawMesh(context, face.scaledMesh, scale);
  context.font = '22px Arial';
  context.fillStyle = 'green';
  context.fillRect(0, 0, LABEL_BOX.width, LABEL_BOX.height);
  context.fillStyle = 'white';
  context.fillText(labelText(result), 10, 22);
}
