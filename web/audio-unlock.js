// Browsers start Web Audio only inside a user gesture (touchend, pointerup, click, keydown; not
// touchstart), and Emscripten's OpenAL retries only on touchstart, mousedown and keydown, after
// SDL has cancelled the mouse events a tap makes: sound would stay silent on a phone. Every audio
// context the page makes is remembered here and resumed on each of those gestures.
(() => {
  const Base = globalThis.AudioContext ?? globalThis.webkitAudioContext;
  if (!Base) return;
  const contexts = [];
  globalThis.AudioContext = class extends Base {
    constructor(...options) {
      super(...options);
      contexts.push(new WeakRef(this));
    }
  };
  globalThis.webkitAudioContext = globalThis.AudioContext;
  const resume = () => {
    for (const context of contexts) {
      const live = context.deref();
      if (live?.state === 'suspended') live.resume().catch(() => {});
    }
  };
  for (const gesture of ['touchend', 'pointerup', 'click', 'keydown'])
    addEventListener(gesture, resume, {capture: true, passive: true});
})();
