// An X server of the tests' own, for a browser that needs a display (WebKitGTK, a Firefox
// with its window).
import { execFileSync, spawn } from 'node:child_process';

// Starts Xvfb on a free display; it tells the display's number on a file descriptor. Its screen
// holds a browser window with a viewport of 2560 x 1440.
export async function startXvfb() {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2700x1700x24', '-nolisten', 'tcp'], {
        stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        server.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(`:${text.trim()}`);
        });
        server.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    });
    return { display, stop: () => server.kill() };
}

// xdotool on `display`: real X events, and the windows as X sees them. Returns what it printed.
export function xdotool(display, ...args) {
    return execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display }, timeout: 5000 })
        .toString()
        .trim();
}

// Gives the X focus to the last window that `criteria` (xdotool search's) find: with no window
// manager, a window opened later keeps it otherwise.
export function focusWindow(display, ...criteria) {
    const window = xdotool(display, 'search', ...criteria)
        .split('\n')
        .pop();
    xdotool(display, 'windowfocus', '--sync', window);
}
