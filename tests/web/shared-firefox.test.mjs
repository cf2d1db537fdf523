// The shared cases (cases/*.case.mjs) in firefox.
import { runSharedCases } from './cases/run.mjs';

await runSharedCases('firefox');
