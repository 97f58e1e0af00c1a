// Serves the web build's site: each file with its type, and its
// precompressed copy (.br, else .gz) to browsers that accept one.
//   node tools/web/serve.mjs --root DIR [--port 8080] [--host 127.0.0.1]
// Port 0 takes a free port. The address goes to stdout once it listens.
// Every answer says "no-cache": browsers ask again each visit and get a
// "304 Not Modified" for what they have.
import {createServer} from 'node:http';
import {createReadStream, promises as fs} from 'node:fs';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function options(argv) {
  const result = {root: '', port: 8080, host: '127.0.0.1'};
  for (let i = 0; i < argv.length; i += 2) {
    const [flag, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${flag} needs a value`);
    if (flag === '--root') result.root = value;
    else if (flag === '--port') result.port = Number(value);
    else if (flag === '--host') result.host = value;
    else throw new Error(`unknown option ${flag}`);
  }
  if (!result.root) throw new Error('--root names the site folder');
  if (!Number.isInteger(result.port) || result.port < 0 || result.port > 65535) throw new Error('--port needs 0 to 65535');
  return result;
}

async function fileAt(root, urlPath) {
  let relative;
  try {
    relative = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (relative.endsWith('/')) relative += 'index.html';
  const full = path.resolve(root, '.' + path.posix.normalize('/' + relative));
  if (full !== root && !full.startsWith(root + path.sep)) return null;
  try {
    return (await fs.stat(full)).isFile() ? full : null;
  } catch {
    return null;
  }
}

export function serve({root, port, host}) {
  const base = path.resolve(root);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    const file = await fileAt(base, request.url);
    if (!file) {
      response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('Not found\n');
      return;
    }
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      // Every visit asks again; the service worker keeps the offline copy.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
      Vary: 'Accept-Encoding',
    };
    const accepted = String(request.headers['accept-encoding'] || '');
    let body = file;
    for (const [name, suffix] of ENCODINGS) {
      if (!new RegExp(`(^|[,\\s])${name}($|[;,\\s])`).test(accepted)) continue;
      try {
        await fs.access(file + suffix);
        body = file + suffix;
        headers['Content-Encoding'] = name;
        break;
      } catch {
        // no such copy
      }
    }
    const stat = await fs.stat(body);
    // Whole seconds, as the header carries them.
    const modified = new Date(Math.floor(stat.mtimeMs / 1000) * 1000);
    headers['Last-Modified'] = modified.toUTCString();
    headers.ETag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${headers['Content-Encoding'] || ''}"`;
    // A visit that has the file already is told so, which keeps the service
    // worker's copy of a first visit from downloading everything twice.
    const since = Date.parse(String(request.headers['if-modified-since'] || ''));
    const unchanged = request.headers['if-none-match'] ? request.headers['if-none-match'] === headers.ETag
      : !Number.isNaN(since) && modified.getTime() <= since;
    if (unchanged) {
      delete headers['Content-Encoding'];
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    server.bytesSent += stat.size;
    createReadStream(body).pipe(response);
  });
  // Body bytes sent so far (the figures script reads the download's size).
  server.bytesSent = 0;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  let settings;
  try {
    settings = options(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  const server = await serve(settings);
  const {address, port} = server.address();
  const shown = address.includes(':') ? `[${address}]` : address;
  console.log(`Serving ${settings.root} on http://${shown}:${port}/`);
}
