#!/usr/bin/env python3
"""Serves the browser build's folder: web-serve.py SITE_DIR HOST PORT.

Any static server will do; this one names the types the page needs (.wasm as application/wasm,
or browsers refuse to compile it while it streams), asks browsers not to keep stale copies
between builds, and isolates the page (it loads nothing from elsewhere), which gives the game's
clock microseconds instead of the tenth of a millisecond browsers otherwise round it to.
"""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


def main():
    site, host, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
    handler = functools.partial(SiteHandler, directory=site)
    with http.server.ThreadingHTTPServer((host, port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
