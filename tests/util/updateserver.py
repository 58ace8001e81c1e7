#!/usr/bin/env python3
"""A small web server for the update tests: serves the files of one folder and, under fixed paths, the
faults a real server shows. Prints the port it listens on (on 127.0.0.1), then serves until killed.

  /status/CODE/...        answers CODE with a short body
  /redirect/PATH          answers 302 to /PATH
  /redirect-to/URL        answers 302 to the URL as given (http://... or https://...)
  /cut/PATH               sends the length of the file at PATH but only half of its bytes, then closes
  /slow/PATH              sends the headers and the first bytes of PATH, then waits forever
  /drip/PATH              sends the length of PATH, then one of its bytes every 50 ms
  /endless/...            sends a chunked body of zeros that never ends
  /huge/...               announces a body of 20 GiB, then waits forever
  /PATH                   the file at PATH of the served folder

Usage: updateserver.py FOLDER
"""
import http.server
import os
import sys
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."

    def log_message(self, *args):
        pass

    def send_bytes(self, code, body, length=None):
        self.send_response(code)
        self.send_header("Content-Type", "application/zip")
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        self.wfile.write(body)

    def file_bytes(self, path):
        local = os.path.join(self.folder, urllib.parse.unquote(path).lstrip("/"))
        with open(local, "rb") as f:
            return f.read()

    def do_GET(self):
        parts = self.path.split("/", 2)
        kind = parts[1] if len(parts) > 1 else ""
        rest = "/" + parts[2] if len(parts) > 2 else "/"
        try:
            if kind == "status":
                code = int(rest.strip("/").split("/")[0])
                self.send_bytes(code, b"status %d" % code)
            elif kind == "redirect":
                self.send_response(302)
                self.send_header("Location", rest)
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "redirect-to":
                self.send_response(302)
                self.send_header("Location", rest[1:])
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif kind == "cut":
                body = self.file_bytes(rest)
                self.send_bytes(200, body[: len(body) // 2], len(body))
                self.close_connection = True
            elif kind == "slow":
                body = self.file_bytes(rest)
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[:16])
                self.wfile.flush()
                time.sleep(3600)
            elif kind == "drip":
                body = self.file_bytes(rest)
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                for byte in body:
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
                    time.sleep(0.05)
            elif kind == "endless":
                self.protocol_version = "HTTP/1.1"
                self.send_response(200)
                self.send_header("Transfer-Encoding", "chunked")
                self.end_headers()
                chunk = b"%x\r\n" % (1 << 16) + bytes(1 << 16) + b"\r\n"
                while True:
                    self.wfile.write(chunk)
            elif kind == "huge":
                self.send_response(200)
                self.send_header("Content-Length", str(20 << 30))
                self.end_headers()
                self.wfile.flush()
                time.sleep(3600)
            else:
                self.send_bytes(200, self.file_bytes(self.path))
        except FileNotFoundError:
            self.send_bytes(404, b"not found")
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    Handler.folder = sys.argv[1]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
