// Every finished app passes the checks of an installable, offline-ready,
// phone-sized PWA; the four category scores are printed, performance not
// asserted (the machines are shared).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  MINIMUM_ACCESSIBILITY, REQUIRED_AUDITS, auditApp, finishedApps, scoreTable,
} from './audit.mjs';

for (const template of finishedApps()) {
  test(`${template}: installable, offline, phone-sized and accessible`, { timeout: 600000 }, async () => {
    const result = await auditApp(template);
    console.log(scoreTable([result]));
    if (result.problems.length) console.log(`${template}, audits below 1:\n  ${result.problems.join('\n  ')}`);
    for (const id of REQUIRED_AUDITS) assert.ok(result.checks[id], `${template}: ${id}: ${result.failures[id]}`);
    assert.ok(result.checks.serviceWorker, `${template}: no service worker controls the start page`);
    assert.ok(result.checks.offlineStart, `${template}: the start page does not open offline`);
    assert.ok(result.scores.accessibility >= MINIMUM_ACCESSIBILITY, `${template}: accessibility ${result.scores.accessibility}`);
  });
}
