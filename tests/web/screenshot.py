#!/usr/bin/python3
"""A screenshot of the web page's window area (517 x 398 at zoom 1) in
headless Chromium, stopped on a given frame of the first pass.

usage: screenshot.py PAGE_HTML OUT_PNG [FRAME] [QUERY]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_page as t  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


def main():
    t.PAGE = os.path.abspath(sys.argv[1])
    frame = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    query = sys.argv[4] if len(sys.argv) > 4 else ""
    t.load("?zoom=1" + ("&" + query if query else ""))
    t.advance(10 + 20 * (frame + 1))  # the first tick, then frames 0..frame
    t.click("Button2")  # stop: the frame stays
    t.driver().find_element(By.ID, "Form1").screenshot(sys.argv[2])
    t.driver().quit()


if __name__ == "__main__":
    main()
