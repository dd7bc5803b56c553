// What the studio's browser tests do on its page alike: open a new project,
// drop files on the examples as a person would, wait for the examples shown.
'use strict';

const fs = require('fs');
const path = require('path');

async function newProject(page, address, kind, folder) {
  await page.goto(address);
  await page.waitForSelector('#new-project');
  await page.selectOption('#new-kind', kind);
  await page.fill('#new-folder', folder);
  await page.click('#new-project button[type=submit]');
  await page.waitForSelector('#ribbon .command');
}

async function dropFiles(page, files) {
  const payload = files.map((file) => ({ name: path.basename(file), data: fs.readFileSync(file).toString('base64') }));
  const transfer = await page.evaluateHandle((items) => {
    const data = new DataTransfer();
    for (const item of items) {
      const bytes = Uint8Array.from(atob(item.data), (c) => c.charCodeAt(0));
      data.items.add(new File([bytes], item.name, { type: 'image/jpeg' }));
    }
    return data;
  }, payload);
  await page.dispatchEvent('#examples', 'drop', { dataTransfer: transfer });
}

async function exampleCount(page, count, timeout) {
  await page.waitForFunction((n) => document.querySelectorAll('#examples figure').length === n, count, { timeout });
}

module.exports = { dropFiles, exampleCount, newProject };
