// The shared cases (cases/*.case.mjs) in chromium.
import { runSharedCases } from './cases/run.mjs';

await runSharedCases('chromium');
