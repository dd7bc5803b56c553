// The list of class shares under the picture (face and emotion apps).
import { NO_RESULT } from './result-interpretation.js';

export function resultTexts(result) {
  return result ? result.textArray : [NO_RESULT];
}

export function showResultList(list, texts) {
  list.replaceChildren();
  for (const text of texts) {
    const item = document.createElement('li');
    item.textContent = text;
    list.appendChild(item);
  }
}
