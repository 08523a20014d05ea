// usage: node bench/peers/peers.mjs CASES [RULES_BENCH]
// Times two other evaluators of the rule language on the cases that rules_bench wrote to CASES, in the loop that it
// times itself in, and prints one "name value" line for each figure: our rate over the fastest peer's on the real
// rules, and then on the small rules of its tiny cases. When a peer cannot answer some of the real cases, RULES_BENCH,
// the program that wrote them, times ours again on the others, so that both rates are over the same cases.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const manifest = JSON.parse(readFileSync(`${here}/package.json`, 'utf8'));

/// The exact versions of package.json, installed without running any of their scripts.
function installPeers() {
    const require = createRequire(`${here}/`);
    const installed = Object.entries(manifest.dependencies).every(([name, version]) => {
        try {
            return require(`${name}/package.json`).version === version;
        } catch {
            return false;
        }
    });
    if (!installed) {
        execFileSync('npm', ['install', '--ignore-scripts', '--no-package-lock', '--no-audit', '--no-fund', '--silent'],
                     { cwd: here, stdio: ['ignore', process.stderr, process.stderr] });
    }
}

const Rounds = 5;
const RoundMs = 500;

/// Evaluations a second of `pass`, which does `perPass` of them, over rounds of half a second: the median of five.
function medianRate(perPass, pass) {
    const rates = [];
    for (let round = 0; round < Rounds; ++round) {
        let passes = 0;
        const start = process.hrtime.bigint();
        let elapsedMs = 0;
        do {
            pass();
            ++passes;
            elapsedMs = Number(process.hrtime.bigint() - start) / 1e6;
        } while (elapsedMs < RoundMs);
        rates.push(passes * perPass / (elapsedMs / 1000));
    }
    rates.sort((a, b) => a - b);
    return rates[Math.floor(Rounds / 2)];
}

/// The results of every peer's last pass, which outlive the timing so that no evaluation can be left out.
const kept = [];

/// Applies `apply(index)` to every case in turn, keeping each result, and answers the rate.
function time(count, apply) {
    const results = new Array(count);
    kept.push(results);
    return medianRate(count, () => {
        for (let index = 0; index < count; ++index)
            results[index] = apply(index);
    });
}

/// Our rate on the named cases only, as the rules benchmark measures it when it is given their names.
function ourRateOn(bench, names) {
    const folder = mkdtempSync(join(tmpdir(), 'rule-cases-'));
    try {
        const chosen = join(folder, 'chosen.txt');
        writeFileSync(chosen, names.join('\n'));
        const printed = execFileSync(bench, ['--benchmark_filter=^RealRules/'], {
            env: { ...process.env, HELVARD_RULE_CASES_ONLY: chosen },
            stdio: ['ignore', 'pipe', process.stderr],
            encoding: 'utf8',
        });
        const figure = /^rule_evals_per_s (\S+)$/m.exec(printed);
        if (!figure)
            throw new Error(`${bench} printed no rule_evals_per_s`);
        return Number(figure[1]);
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

const [casesPath, benchPath] = process.argv.slice(2);
if (!casesPath) {
    console.error('usage: node peers.mjs CASES [RULES_BENCH]');
    process.exit(2);
}
const written = JSON.parse(readFileSync(casesPath, 'utf8'));

installPeers();
const { default: jsonLogic } = await import('json-logic-js');
const { LogicEngine } = await import('json-logic-engine');
const engine = new LogicEngine();
const peers = [
    ['peer_logic_js_evals_per_s', (rule) => (values) => jsonLogic.apply(rule, values)],
    ['peer_engine_evals_per_s', (rule) => (values) => engine.run(rule, values)],
    ['peer_engine_built_evals_per_s', (rule) => engine.build(rule)],
];

// A case that a peer answers by throwing would time its exception rather than its rule, so such a case is left out
// for all of them, and named. Our own figure is over every case.
const answered = written.cases.filter((entry) => peers.every(([name, compile]) => {
    try {
        compile(entry.rule)(entry.data);
        return true;
    } catch (error) {
        console.error(`${name}: left out ${entry.name}, which throws ${String(error)}`);
        return false;
    }
}));
const data = answered.map((entry) => entry.data);
const rates = new Map();
for (const [name, compile] of peers) {
    const compiled = answered.map((entry) => compile(entry.rule));
    const rate = time(compiled.length, (index) => compiled[index](data[index]));
    rates.set(name, rate);
    console.log(`${name} ${rate.toFixed(2)}`);
}

// Our rate over every case, or, when some were left out, over the same cases as the peers'.
let ours = written.rule_evals_per_s;
if (answered.length < written.cases.length) {
    if (!benchPath) {
        console.error('rules_vs_compiled_peer: no RULES_BENCH to time ours on the cases that the peers answer');
        process.exit(1);
    }
    ours = ourRateOn(benchPath, answered.map((entry) => entry.name));
    console.log(`rule_evals_per_s_on_peer_cases ${ours.toFixed(2)}`);
}
console.log(`rules_vs_compiled_peer ${(ours / rates.get('peer_engine_built_evals_per_s')).toFixed(2)}`);

// The small rules, which every peer answers, each compiled once as the real ones are.
if (!written.tiny_cases) {
    console.error('tiny_rules_vs_compiled_peer: CASES holds no tiny cases');
    process.exit(1);
}
const tiny = written.tiny_cases;
const [, compileTiny] = peers.find(([name]) => name === 'peer_engine_built_evals_per_s');
const tinyCompiled = tiny.map((entry) => compileTiny(entry.rule));
const tinyData = tiny.map((entry) => entry.data);
const tinyRate = time(tiny.length, (index) => tinyCompiled[index](tinyData[index]));
console.log(`peer_engine_built_tiny_evals_per_s ${tinyRate.toFixed(2)}`);
console.log(`tiny_rules_vs_compiled_peer ${(written.tiny_rule_evals_per_s_in_peers_loop / tinyRate).toFixed(2)}`);
