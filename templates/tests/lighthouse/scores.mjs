// Prints the Lighthouse scores of every finished app in one table:
//   node templates/tests/lighthouse/scores.mjs [template ...]
// (VELM_EXECUTABLE names the host program; the default is build/bin/velm).
import { auditApp, finishedApps, scoreTable } from './audit.mjs';

const templates = process.argv.length > 2 ? process.argv.slice(2) : finishedApps();
const results = [];
for (const template of templates) {
  const result = await auditApp(template);
  const failed = Object.entries(result.checks).filter(([, passed]) => !passed).map(([id]) => id);
  if (failed.length) console.error(`${template}: failed checks: ${failed.join(', ')}`);
  results.push(result);
}
console.log(scoreTable(results));
