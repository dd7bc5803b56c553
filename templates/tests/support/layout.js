// The layout checks of the image apps (issue: first-class PWAs): the page
// fits a 360 px wide phone screen with the canvas over the picture, and keeps
// its desktop size (480 x 360 picture, canvas with its 1 px border) at 480 px
// and wider.
'use strict';

const assert = require('node:assert/strict');

function sizes(page) {
  return page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect();
    return {
      scroll: document.documentElement.scrollWidth,
      view: window.innerWidth,
      canvas: [box('canvas').width, box('canvas').height],
      image: [box('image').width, box('image').height],
    };
  });
}

async function checkPhoneAndDesktopLayout(page) {
  await page.setViewportSize({ width: 360, height: 740 });
  const phone = await sizes(page);
  assert.ok(phone.scroll <= phone.view, `page ${phone.scroll} px wide on a ${phone.view} px screen`);
  assert.ok(phone.canvas.every((size, i) => Math.abs(size - phone.image[i]) <= 2),
    `canvas ${phone.canvas} over a picture of ${phone.image}`);
  await page.setViewportSize({ width: 1024, height: 740 });
  const desktop = await sizes(page);
  assert.deepEqual([desktop.canvas, desktop.image], [[482, 362], [480, 360]], 'the canvas and picture keep their size');
}

module.exports = { checkPhoneAndDesktopLayout };
