// The shared cases (cases/*.case.mjs) in webkit.
import { runSharedCases } from './cases/run.mjs';

await runSharedCases('webkit');
