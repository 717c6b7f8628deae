// A static server for the built site on 127.0.0.1, as any plain web host would serve it.
// A file with a precompressed NAME.gz beside it is sent compressed to a browser that takes gzip.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".scenario": "text/plain; charset=utf-8",
};

// The file an address names: under a mounted folder when it starts with the mount's prefix,
// else under the site; nothing outside them.
function fileFor(root, mounts, url) {
  let name = decodeURIComponent(new URL(url, "http://host").pathname);
  for (const [prefix, folder] of Object.entries(mounts))
    if (name.startsWith(prefix)) [root, name] = [path.resolve(folder), name.slice(prefix.length)];
  const file = path.join(root, path.normalize(`/${name}`));
  if (!file.startsWith(root)) return null;
  if (fs.existsSync(file) && fs.statSync(file).isDirectory()) return path.join(file, "index.html");
  return file;
}

function send(root, mounts, request, response) {
  const file = fileFor(root, mounts, request.url);
  if (!file || !fs.existsSync(file)) {
    response.writeHead(404, { "Content-Type": "text/plain" });
    response.end("not found\n");
    return;
  }
  const headers = {
    "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
    // Every visit asks again, so a new build is seen at once.
    "Cache-Control": "no-cache",
    // Cross-origin isolated, the page's clock reads to 5 µs instead of 100: the benchmark's
    // frames are tens of µs.
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
  };
  let body = file;
  if (/\bgzip\b/.test(request.headers["accept-encoding"] ?? "") && fs.existsSync(`${file}.gz`)) {
    body = `${file}.gz`;
    headers["Content-Encoding"] = "gzip";
  }
  headers["Content-Length"] = fs.statSync(body).size;
  response.writeHead(200, headers);
  fs.createReadStream(body).pipe(response);
}

// Serves `root` until close(); port 0 takes a free one. `mounts` adds folders under address
// prefixes ({"/extra/": dir}), so a test offers files beside the site without writing into it.
// Returns { url, port, close }.
export async function startServer(root, { port = 0, mounts = {} } = {}) {
  const sockets = new Set();
  const server = http.createServer((request, response) => send(path.resolve(root), mounts, request, response));
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  const actual = server.address().port;
  return {
    url: `http://127.0.0.1:${actual}/`,
    port: actual,
    // Stops at once, open keep-alive connections too, as a network cut would.
    close: () =>
      new Promise((resolve) => {
        for (const socket of sockets) socket.destroy();
        server.close(resolve);
      }),
  };
}
