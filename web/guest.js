// The page behaves as an app, not a document: no scrolling, zooming, text selection or
// long-press menu; a browser without WebGL 2 and a lost graphics context get a plain message.
const PizzaRiderGuest = (() => {
  const stop = (event) => event.preventDefault();
  for (const name of ["contextmenu", "selectstart", "gesturestart", "dblclick"])
    document.addEventListener(name, stop);
  document.addEventListener("touchmove", stop, { passive: false });

  // Covers the page with a message; `reload` adds a button that starts the game again.
  function showMessage(text, { reload = false } = {}) {
    const box = document.getElementById("message");
    box.querySelector("p").textContent = text;
    box.querySelector("button").hidden = !reload;
    box.hidden = false;
    document.getElementById("loading").hidden = true;
  }

  function hasWebGL2() {
    return Boolean(document.createElement("canvas").getContext("webgl2"));
  }

  // The renderer keeps its meshes and textures on the GPU; when the browser takes the context
  // away the simplest honest path back is a reload (the saves are already in storage).
  function watchContext(canvas) {
    canvas.addEventListener("webglcontextlost", (event) => {
      event.preventDefault();
      showMessage("The game's picture was lost (the graphics were reset).", { reload: true });
    });
  }

  document.addEventListener("DOMContentLoaded", () => {
    document.querySelector("#message button").addEventListener("click", () => location.reload());
  });
  return { showMessage, hasWebGL2, watchContext };
})();
