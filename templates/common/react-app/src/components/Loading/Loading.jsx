// The whole page while the models load: a turning ring that needs no script
// time, so it keeps turning however busy the page is.
export default function Loading() {
  return (
    <div className="loading">
      <div id="spinner" className="progress" role="progressbar" aria-label="Loading the models" />
    </div>
  );
}
