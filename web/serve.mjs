// A static server for the site on 127.0.0.1, under a path prefix, as a host
// that publishes the folder somewhere below its root would.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const kTypes = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
    '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};

// The address a request names, or null when it is no address at all (a
// broken escape such as %E0%A4%A).
function pathOf(request) {
    try {
        return decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
        return null;
    }
}

// `cacheControl` is the header every file is sent with; `alter(file, body)`
// may hand a file's body over changed, or null to answer 404.
export function serve(folder, prefix = '/', port = 0, { cacheControl = 'no-cache', alter = (file, body) => body } = {}) {
    const sockets = new Set();
    const server = createServer(async (request, response) => {
        const path = pathOf(request);
        if (path === null) {
            response.writeHead(400, { 'Content-Type': 'text/plain' });
            response.end('bad request\n');
            return;
        }
        let file = path.startsWith(prefix) ? normalize(path.slice(prefix.length)) : null;
        if (file === '' || file === '.' || file?.endsWith('/'))
            file = join(file, 'index.html');
        try {
            if (file === null || file.startsWith('..'))
                throw new Error('outside');
            const body = alter(file, await readFile(join(folder, file)));
            if (body === null)
                throw new Error('broken');
            response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                'Cache-Control': cacheControl });
            response.end(body);
        } catch {
            response.writeHead(404, { 'Content-Type': 'text/plain' });
            response.end('not found\n');
        }
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return new Promise((resolve, reject) => {
        server.on('error', reject);
        server.listen(port, '127.0.0.1', () => resolve({
            url: `http://127.0.0.1:${server.address().port}${prefix}`,
            // Stops answering at once, open connections included.
            close: () => new Promise((done) => {
                server.close(done);
                for (const socket of sockets)
                    socket.destroy();
            }),
        }));
    });
}

// node web/serve.mjs FOLDER PORT: serves the folder at the root until
// interrupted, and prints its address.
if (process.argv[1] && import.meta.url === new URL(`file://${process.argv[1]}`).href) {
    const [folder, port] = process.argv.slice(2);
    serve(folder, '/', Number(port)).then(
        ({ url }) => console.log(`Sinuvel is served on ${url} (Ctrl+C stops it)`),
        (error) => {
            console.error(`scripts/web: cannot serve on port ${port}: ${error.message}`);
            process.exit(1);
        });
}
