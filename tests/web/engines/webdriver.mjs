// A small client of the W3C WebDriver protocol over fetch: just the commands the browser tests
// use, for a driver that speaks nothing else (WebKitWebDriver).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

// The key of a web element in the driver's answers.
const ElementKey = 'element-6066-11e4-a52e-4f735466cecf';

async function freePort() {
    const server = createServer();
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

// Starts `binary` as a driver on a free port (with `env`) and opens a session with
// `capabilities`. Resolves to the session; its end() ends the session and the driver.
export async function startSession(binary, capabilities, env) {
    const port = await freePort();
    const driver = spawn(binary, [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let log = '';
    driver.stderr.on('data', (chunk) => {
        log += chunk;
    });
    const exited = new Promise((resolve) => driver.once('exit', resolve));
    const base = `http://127.0.0.1:${port}`;
    const send = async (method, path, body) => {
        const response = await fetch(base + path, {
            method,
            headers: { 'Content-Type': 'application/json; charset=utf-8' },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`);
        return value;
    };
    // The driver listens a moment after it starts.
    let session;
    for (let attempt = 0; !session; ++attempt) {
        try {
            session = await send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
        } catch (error) {
            if (attempt > 50 || driver.exitCode !== null) throw new Error(`${error.message}\n${log}`);
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }
    return new Session(send, session.sessionId, async () => {
        driver.kill();
        await exited;
    });
}

export class Session {
    #send;
    #end;

    constructor(send, id, end) {
        this.#send = (method, path, body) => send(method, `/session/${id}${path}`, body);
        this.#end = end;
    }

    command(method, path, body) {
        return this.#send(method, path, body);
    }

    navigate(url) {
        return this.#send('POST', '/url', { url });
    }

    // Runs `body` (a function body, `arguments` being `args`) in the page; async if it returns
    // a promise.
    execute(body, args = []) {
        return this.#send('POST', '/execute/sync', { script: body, args });
    }

    async find(selector) {
        const found = await this.#send('POST', '/element', { using: 'css selector', value: selector });
        return found[ElementKey];
    }

    element(id, command) {
        return this.#send('GET', `/element/${id}/${command}`);
    }

    click(id) {
        return this.#send('POST', `/element/${id}/click`, {});
    }

    actions(actions) {
        return this.#send('POST', '/actions', { actions });
    }

    setWindowRect(rect) {
        return this.#send('POST', '/window/rect', rect);
    }

    async screenshot() {
        return Buffer.from(await this.#send('GET', '/screenshot'), 'base64');
    }

    async end() {
        await this.#send('DELETE', '').catch(() => {});
        await this.#end();
    }
}
